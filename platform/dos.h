// DOS services (INT 21h) on drives mapped to host folders.
#pragma once

#include <cstdint>
