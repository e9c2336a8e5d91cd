#include "judgement/grid.h"
