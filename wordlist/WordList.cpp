#include "wordlist/WordList.h"
