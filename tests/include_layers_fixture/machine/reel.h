#pragma once

#include "judgement/verdicts.h"
