#!/usr/bin/env bash
# fails_with.sh STATUS MESSAGE COMMAND...: passes only when COMMAND exits with
# STATUS and one line of its error output is exactly MESSAGE, so a test of a
# refusal fails when the command fails for another reason.
set -uo pipefail
status=$1 message=$2
shift 2
errors=$("$@" 2>&1 >/dev/null)
got=$?
if [ "$got" -ne "$status" ] || ! grep -qxF -- "$message" <<<"$errors"; then
  echo "expected status $status and the line: $message"
  echo "got status $got and:"
  echo "$errors"
  exit 1
fi
