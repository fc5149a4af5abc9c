#pragma once

// The CPU time, user and system, that this process has spent on all its threads, in seconds.
double ProcessCpuSeconds();
// The same for the children this process has waited for.
double ChildrenCpuSeconds();
