#include "app/Unit4.h"
