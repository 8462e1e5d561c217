#pragma once
#include <QString>

// The title of the system's own boxes: the caller's caption, or the establishment's name when
// the caption is empty.
QString TituloCaja(const QString& caption);
