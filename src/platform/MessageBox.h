// Forwards to the platform's contract while its users move over to it.
#pragma once

#include "platform/PlatformTesting.h"
