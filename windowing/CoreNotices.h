#pragma once

// Shows what the core tells its user in this layer's message boxes and busy cursor.
void BindCoreNoticesToWindowing();
