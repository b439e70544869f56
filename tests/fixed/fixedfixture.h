#pragma once
// The fixed-layout window tests: the frame of the window tests, with these windows
// in the program's registry (the main window opens what is registered).
#include "support/windows/carrierwindows.h"
#include "support/windows/printtables.h"
#include "support/windows/windowfixture.h"
#include "waybill/fixed/fixedwindows.h"
