#pragma once

#include <QString>

// A caption as shown: "&" marks the mnemonic, "&&" stands for one ampersand.
QString ShownText(const QString& caption);
