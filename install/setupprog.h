#pragma once
// The medium's setup program: installs the suite from the kit's payload for the current user
// and tells the user where, or why it could not.
#include "forms/app.h"

namespace install {

void startSetup(forms::App& app);

} // namespace install
