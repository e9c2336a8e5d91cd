#pragma once

#include <QString>
#include <utility>

#include "judgement/classes.h"

// The judgement table's verdict of a stop pattern, straight from its class:
// the verdict text and the win flag.
inline std::pair<QString, QString> tableVerdict(int reel1, int reel2, int reel3) {
  judgement::JudgementInstance instance(reel1);
  instance->r2jyoudan = std::int16_t(reel2);
  instance->r3jyoudan = std::int16_t(reel3);
  instance.judge();
  return {QString::fromStdString(instance->yakumei.toText()),
          QString::fromStdString(instance->tamaya.toText())};
}
