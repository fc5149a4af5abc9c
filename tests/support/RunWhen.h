#pragma once

#include <functional>

class QObject;

// Runs action once ready() holds, polling from whichever event loop is running (a modal
// dialog's included). A condition that never comes fails the test and closes the open modal
// widgets, so nothing waits forever. With a scope, polling stops quietly once it is destroyed.
void RunWhen(std::function<bool()> ready, std::function<void()> action, const QObject* scope = nullptr);
