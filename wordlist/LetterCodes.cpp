#include "wordlist/LetterCodes.h"
