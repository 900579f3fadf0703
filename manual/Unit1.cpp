#include "manual/Unit1.h"
