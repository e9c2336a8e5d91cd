#pragma once

#include <array>

#include <QString>

#include "verdicts.h"

#include "../machine/reel.h"
