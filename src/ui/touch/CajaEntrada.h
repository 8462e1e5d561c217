#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;

// What the system's boxes for asking a value share: a fixed light-yellow window with a close
// box, a prompt at the top and a large one-line text box under it.
class CajaEntrada : public QDialog {
    Q_OBJECT
protected:
    // Sizes in twips: the window, and the text box's height; the text in points.
    CajaEntrada(QWidget* parent, const QString& nombre, double ancho, double alto, double altoTexto, double puntosTexto,
                const QString& nombreTexto);
    QLabel* m_prompt;
    QLineEdit* m_texto;
};
