#include "orvane/support/VYRExport.h"
