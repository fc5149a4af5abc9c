#pragma once

// Shows what the core tells its user in this layer's message boxes and busy cursor. Unmangled,
// so that REFBUILD can find it in a program that loads REFBUILD and binds nothing.
extern "C" void BindCoreNoticesToWindowing();
