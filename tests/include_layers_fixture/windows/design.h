#pragma once

#include "machine/reel.h"
