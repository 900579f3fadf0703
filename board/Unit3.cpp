#include "board/Unit3.h"
