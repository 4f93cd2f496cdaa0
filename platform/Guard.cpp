#include "platform/Guard.h"
