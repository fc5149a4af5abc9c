#pragma once

// Installs a small set of templates that the windowing tests build their dialogs from.
void InstallTestResources();
