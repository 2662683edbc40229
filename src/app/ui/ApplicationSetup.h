#pragma once

// The application's names, icon and quitting rule, set once before any window exists.
void setUpApplication();
