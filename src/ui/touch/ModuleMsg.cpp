/*
 * Module-level entry points for the touch boxes. Each function builds its dialog on the stack,
 * parented to the active window, and passes the caption through TituloCaja. It runs the dialog
 * modally with exec, then reads the result once the dialog is closed.
 */
#include "ui/touch/ModuleMsg.h"
#include "ui/touch/FormularioDatos.h"
#include "ui/touch/TituloCaja.h"
#include "ui/touch/dglMsgBox.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dglTextBox.h"
#include <QApplication>
#include <QLabel>

namespace {

bool caja(int tipo, const QString& texto, const QString& caption)
{
    // activeWindow is null when no window of the application has focus, and the box then has no
    // parent.
    dglMsgBox box(QApplication::activeWindow());
    box.TipoMsgbox = tipo;
    box.Cargar(texto, TituloCaja(caption));
    box.exec();
    // seleccion is read after exec; the information, warning and success wrappers ignore it.
    return box.seleccion;
}

}

namespace ModuleMsg {

bool MsgPregunta(const QString& texto, const QString& caption) { return caja(dglMsgBox::Pregunta, texto, caption); }
void MsgInformacion(const QString& texto, const QString& caption) { caja(dglMsgBox::Informacion, texto, caption); }
void MsgExito(const QString& texto, const QString& caption) { caja(dglMsgBox::Exito, texto, caption); }
void MsgAviso(const QString& texto, const QString& caption) { caja(dglMsgBox::Aviso, texto, caption); }

void MostrarFormularioDatos(const QString& texto, const Recordset& rows, const QString& caption)
{
    FormularioDatos f(QApplication::activeWindow());
    f.lblCaption->setText(texto);
    // A text of more than 50 characters drops the caption to 12 points, so a 60-character text
    // gets the smaller font.
    if (texto.size() > 50) {
        QFont fu = f.lblCaption->font();
        fu.setPointSizeF(12);
        f.lblCaption->setFont(fu);
    }
    f.setWindowTitle(TituloCaja(caption));
    f.setRst(rows);
    f.exec();
}

std::optional<double> PedirNumero(const QString& texto, const QString& caption, double inicial, qint32 tipoNumero, double limite)
{
    dglNumberBox box(QApplication::activeWindow());
    box.cantidad = inicial;
    box.tipoNumero = tipoNumero;
    // The limit is set before Cargar fills the box.
    box.FijarLimite(limite);
    box.Cargar(texto, TituloCaja(caption));
    box.exec();
    return box.Resultado();
}

std::optional<QString> PedirTexto(const QString& texto, const QString& caption, const QString& inicial)
{
    dglTextBox box(QApplication::activeWindow());
    box.Cargar(texto, TituloCaja(caption), inicial);
    box.exec();
    return box.Resultado();
}

}
