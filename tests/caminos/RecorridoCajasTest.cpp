#include "AjustesPrueba.h"
#include "ProgramaAbierto.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "inventory/screens/FrmMInventarios.h"
#include "order_screen/screens/Frmmesero.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/FrmRCxP.h"
#include "parties/screens/dlgRegistroCliente.h"
#include "reservations/screens/FrmReservas.h"
#include "shell/MenuPrincipal.h"
#include "shell/Sesion.h"
#include "shell/clsUsuario.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/CajaSinControl.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TecladoEnPantalla.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QTableView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

// Every box of every screen a person can open, typed into as a finger types: the box is touched,
// the keyboard it brings up (or the window's own keys) is touched key by key, the box is left, and
// what it holds must read as what was typed. Where the screen saves, what is stored is read back.
namespace recorrido_cajas {

using programa_abierto::Nombre;

// What a box takes, and so what is typed into it.
enum class Clase { Numero, Documento, Clave, Texto };

struct Valor {
    QString teclas;
    std::optional<double> numero;   // how a number box must read it
    QString rechazo;                 // or the rule the box must tell instead
};

// An amount, a grouped figure, a decimal, a fraction, a quantity in kilograms (250 grams).
const QList<Valor> Numeros{{QStringLiteral("10000"), 10000, {}},
                           {QStringLiteral("1.234.567"), 1234567, {}},
                           {QStringLiteral("1234,5"), 1234.5, {}},
                           {QStringLiteral("0,5"), 0.5, {}},
                           {QStringLiteral("0,250"), 0.25, {}}};
// What a box of whole numbers takes: a figure, a year, a count.
const QList<Valor> Enteros{{QStringLiteral("10000"), 10000, {}}, {QStringLiteral("2026"), 2026, {}}, {QStringLiteral("12"), 12, {}}};
// A name with Ñ, an address's "#", an e-mail's "@" and a date's "/".
const QList<Valor> Textos{{QStringLiteral("Peña #7 ana@x.co"), std::nullopt, {}}, {QStringLiteral("15/03/2026"), std::nullopt, {}}};

// The finger on a touch keyboard: each character by its key, capitals by Shift, accents by their key.
class Dedo {
public:
    // The keys the box's window offers: its own keyboard or keypad, else the one the touch
    // brought up; nullptr when there is none.
    static QWidget* Teclas(QWidget* caja, bool numero = false)
    {
        QWidget* ventana = caja->window();
        TecladoNumerico* teclado = nullptr;
        for (TecladoNumerico* k : ventana->findChildren<TecladoNumerico*>())
            if (k->isVisible())
                teclado = k;
        for (xcKeyboard* k : ventana->findChildren<xcKeyboard*>())
            if (k->isVisible() && !TecladoEnPantalla::EsTeclado(k->window()))
                return k;
        if (numero && teclado)
            return teclado;
        if (TecladoEnPantalla::Visible())
            return TecladoEnPantalla::Teclas();
        return teclado;
    }

    // Touches each character; false (with the reason) when a key is missing.
    static bool Teclear(QWidget* teclas, const QString& texto, QString& falta)
    {
        for (const QChar c : texto) {
            if (!tocarCaracter(teclas, c)) {
                falta = QStringLiteral("no hay tecla para \"%1\"").arg(c);
                return false;
            }
        }
        return true;
    }
    static void Tocar(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }
    // A touch on the middle of a widget, on whatever of it lies there.
    static void TocarEn(QWidget* w)
    {
        const QPoint centro = w->rect().center();
        QWidget* bajo = w->childAt(centro);
        if (!bajo)
            bajo = w;
        QTest::mouseClick(bajo, Qt::LeftButton, Qt::NoModifier, bajo->mapFrom(w, centro));
    }

private:
    static bool tocarCaracter(QWidget* teclas, QChar c)
    {
        if (auto* pad = qobject_cast<TecladoNumerico*>(teclas)) {
            BotonTactil* b = pad->Tecla(QString(c));
            if (!b || !b->isVisible())
                return false;
            Tocar(b);
            return true;
        }
        auto* k = qobject_cast<xcKeyboard*>(teclas);
        if (!k)
            return false;
        if (c.isDigit()) {
            Tocar(k->cmdNumeric[c.digitValue()]);
            return true;
        }
        const QString signos = QStringLiteral(" ,.-'#@/");
        if (signos.contains(c)) {
            BotonTactil* s[] = {k->cmdSpace, k->cmdComma, k->cmdDot, k->cmdHyphen, k->cmdApost, k->cmdNumeral, k->cmdArroba, k->cmdBarra};
            Tocar(s[signos.indexOf(c)]);
            return true;
        }
        static const QString agudas = QString::fromUtf8("áéíóúÁÉÍÓÚ");
        static const QString vocales = QStringLiteral("aeiouAEIOU");
        QChar letra = c;
        if (agudas.contains(c)) {
            Tocar(k->cmdAgudo);
            letra = vocales.at(agudas.indexOf(c));
        }
        const QChar base = letra.toUpper();
        BotonTactil* tecla = nullptr;
        if (base >= u'A' && base <= u'Z')
            tecla = k->cmdAlpha[base.unicode() - u'A' + 1];
        else if (base == QChar(0xD1))
            tecla = k->cmdEnie;
        if (!tecla)
            return false;
        // The key shows the case it types: Shift when it is the other one.
        if ((k->CapsLock() != k->Shift()) != letra.isUpper())
            Tocar(k->cmdShift[0]);
        if (tecla->text() != QString(letra))
            return false;
        Tocar(tecla);
        return true;
    }
};

// A box found on a screen: where it is and what it takes.
struct Caja {
    QPointer<QWidget> widget;     // what the finger touches
    QPointer<QLineEdit> texto;    // what holds the text
    Clase clase = Clase::Texto;
    QString nombre;
};

Clase ClaseDe(QLineEdit* e, TextValidador* v)
{
    if (v) {
        switch (v->tipo()) {
        case 1:
        case 3:
        case 4:
            return Clase::Numero;
        case 2:
            return Clase::Documento;
        case 5:
            return Clase::Clave;
        default:
            return Clase::Texto;
        }
    }
    if (e->echoMode() != QLineEdit::Normal)
        return Clase::Clave;
    if (EsCajaNumero(e))
        return Clase::Numero;
    return Clase::Texto;
}

// The boxes of a window a finger can type in.
QList<Caja> Cajas(QWidget* ventana)
{
    QList<Caja> r;
    for (QLineEdit* e : ventana->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->window() != ventana)
            continue;
        bool dentroDeOtro = false;
        TextValidador* v = nullptr;
        for (QWidget* p = e->parentWidget(); p && p != ventana; p = p->parentWidget()) {
            if (qobject_cast<QDateTimeEdit*>(p) || qobject_cast<QAbstractItemView*>(p))
                dentroDeOtro = true;   // dates have their own typing; grid editors are walked as cells
            if (!v)
                v = qobject_cast<TextValidador*>(p);
        }
        if (dentroDeOtro)
            continue;
        Caja c;
        c.widget = e;
        c.texto = e;
        c.clase = ClaseDe(e, v);
        QWidget* conNombre = e;
        while (conNombre && conNombre->objectName().isEmpty() && conNombre != ventana)
            conNombre = conNombre->parentWidget();
        c.nombre = conNombre ? Nombre(conNombre) : Nombre(e);
        if (!e->placeholderText().isEmpty())
            c.nombre += QStringLiteral(" \"%1\"").arg(e->placeholderText());
        r << c;
    }
    return r;
}

bool MismoTexto(const QString& visto, const QString& tecleado)
{
    // A box that writes names in capitals keeps every letter.
    return visto == tecleado || visto == tecleado.toUpper();
}

class RecorridoCajas : public programa_abierto::ProgramaAbierto {
protected:
    QList<QPointer<QWidget>> recorriendo;   // the windows walked now: their boxes are not closed
    QStringList cerradas;                    // the boxes a touch opened, closed by the watcher
    QStringList faltas;                      // every box that did not keep what was typed
    QStringList recorridas;                  // every box walked
    QString donde;                           // the path of the screen opened now
    QString caminando;                       // the modal window walked now

    // A box that waits in its own loop over the screen walked is closed, so that the walk goes
    // on; the screens walked stay.
    void vigilar() override
    {
        QPointer<QWidget> w = QApplication::activeModalWidget();
        if (!w)
            return;
        for (const QPointer<QWidget>& r : recorriendo)
            if (r == w)
                return;
        // A window that waits over the screen opened is walked in its own loop, then closed;
        // one that opens while a window is walked is only closed.
        if (caminando.isEmpty())
            recorrer(w, caminando = donde + QStringLiteral(" > ") + Nombre(w));
        else
            cerradas << Nombre(w);
        caminando.clear();
        if (!w)
            return;
        if (auto* d = qobject_cast<QDialog*>(w.data()))
            d->reject();
        else
            w->close();
    }

    // Touches the box and types the text on the keys it brought up.
    void teclearPorToque(QWidget* caja, const QString& texto)
    {
        ASSERT_TRUE(caja->isVisible() && caja->isEnabled()) << texto.toStdString();
        QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, caja->rect().center());
        QApplication::processEvents();
        QWidget* teclas = Dedo::Teclas(caja);
        ASSERT_TRUE(teclas) << "tocar la caja trae el teclado: " << texto.toStdString();
        QString falta;
        ASSERT_TRUE(Dedo::Teclear(teclas, texto, falta)) << falta.toStdString();
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
    }

    // A date box set by touch: its arrow opens the month, the next-month key turns the page, a
    // touch on the 15th picks it. The day chosen.
    QDate elegirDiaPorToque(QDateTimeEdit* f)
    {
        QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, QPoint(f->width() - 6, f->height() / 2));
        QCalendarWidget* almanaque = f->calendarWidget();
        if (!almanaque || !almanaque->isVisible())
            return {};
        if (auto* siguiente = almanaque->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
            QTest::mouseClick(siguiente, Qt::LeftButton);
        auto* vista = almanaque->findChild<QTableView*>();
        for (int fila = 0; vista && fila < vista->model()->rowCount(); ++fila)
            for (int col = 0; col < vista->model()->columnCount(); ++col)
                if (vista->model()->index(fila, col).data().toString() == QLatin1String("15")) {
                    const QDate dia(almanaque->yearShown(), almanaque->monthShown(), 15);
                    const QPoint punto = vista->visualRect(vista->model()->index(fila, col)).center();
                    QTest::mousePress(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
                    QTest::mouseRelease(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
                    return dia;
                }
        return {};
    }

    void entrarAdministrador()
    {
        Sesion::CerrarSesion();
        Conn().comando(QStringLiteral("UPDATE PW SET PW = ? WHERE IdEmpleado = 101"), {QStringLiteral("2468")});
        ASSERT_EQ(Sesion::Intentar(QStringLiteral("1012468"), false), ResultadoIngreso::Ingresado);
    }

    // Touches the box and finds the keys it brought up.
    QWidget* tocarCaja(const Caja& c)
    {
        c.widget->window()->activateWindow();
        QTest::mouseClick(c.widget, Qt::LeftButton, Qt::NoModifier, c.widget->rect().center());
        QApplication::processEvents();
        return Dedo::Teclas(c.widget, c.clase == Clase::Numero);
    }

    // Types each value of the box's kind and checks what it holds once left.
    void recorrerCaja(const Caja& c, const QString& donde)
    {
        const QString quien = donde + QStringLiteral(" / ") + c.nombre;
        recorridas << quien;
        QList<Valor> valores;
        switch (c.clase) {
        case Clase::Numero:
            // A box of whole numbers takes whole numbers within its range; the rest every figure.
            if (c.texto->property("pelmar_entera").toBool()) {
                const QVariant tope = c.texto->property("pelmar_maximo");
                for (const Valor& v : Enteros)
                    if (!tope.isValid() || *v.numero <= tope.toDouble())
                        valores << v;
                // a decimal typed there is refused with the rule, never taken for another figure
                valores << Valor{QStringLiteral("12,5"), std::nullopt, QStringLiteral("Aquí va un número entero: no lleva coma decimal.")};
            } else {
                valores = Numeros;
            }
            break;
        case Clase::Documento:
            valores = {{QStringLiteral("900123456-7"), std::nullopt, {}}};
            break;
        case Clase::Clave:
            valores = {{QStringLiteral("2468"), std::nullopt, {}}};
            break;
        case Clase::Texto:
            valores = Textos;
            break;
        }
        for (const Valor& v : valores) {
            if (!c.widget || !c.texto || !c.widget->isVisible() || !c.widget->isEnabled())
                return;
            QWidget* teclas = tocarCaja(c);
            if (!teclas) {
                faltas << quien + QStringLiteral(": tocarla no trae teclado");
                return;
            }
            if (c.clase == Clase::Texto && qobject_cast<TecladoNumerico*>(teclas)) {
                // Only a keypad serves it: a number box.
                Caja numero = c;
                numero.clase = Clase::Numero;
                recorridas.removeLast();
                recorrerCaja(numero, donde);
                return;
            }
            // Emptied as a finger does: all of it chosen, then the back-space key.
            c.texto->setFocus();
            c.texto->selectAll();
            if (auto* k = qobject_cast<xcKeyboard*>(teclas))
                Dedo::Tocar(k->cmdBackSpace);
            else
                c.texto->clear();
            if (qobject_cast<TecladoNumerico*>(teclas) && v.teclas.contains(QLatin1Char('.')))
                continue;   // a keypad has no group mark to type
            if (v.teclas.size() > c.texto->maxLength())
                continue;   // the box holds fewer characters
            QString falta;
            const qsizetype dichos = persona->mostrados.size();
            if (!Dedo::Teclear(teclas, v.teclas, falta)) {
                faltas << quien + QStringLiteral(": ") + falta;
                return;
            }
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            if (!v.rechazo.isEmpty()) {
                if (!persona->mostrados.mid(dichos).contains(v.rechazo))
                    faltas << QStringLiteral("%1: tecleado \"%2\", queda \"%3\" sin decir la regla").arg(quien, v.teclas, c.texto ? c.texto->text() : QString());
                continue;
            }
            // Left, as a finger leaves it for the next box.
            if (c.texto)
                c.texto->clearFocus();
            QApplication::processEvents();
            if (!c.texto)
                return;
            const QString visto = c.texto->text();
            // A box that takes no letters is a number box without saying so: walked as one.
            if (c.clase == Clase::Texto && visto != v.teclas && std::none_of(visto.begin(), visto.end(), [](QChar x) { return x.isLetter(); })) {
                Caja numero = c;
                numero.clase = Clase::Numero;
                recorridas.removeLast();
                recorrerCaja(numero, donde);
                return;
            }
            bool bien = false;
            if (v.numero) {
                const auto leido = NumeroDeTexto(visto);
                bien = leido && std::abs(*leido - *v.numero) < 1e-9;
            } else {
                bien = MismoTexto(visto, v.teclas);
            }
            if (!bien)
                faltas << QStringLiteral("%1: tecleado \"%2\", queda \"%3\"").arg(quien, v.teclas, visto);
        }
    }

    // The first row's editable cells of each grid a finger can open.
    void recorrerGrillas(QWidget* ventana, const QString& donde)
    {
        for (QAbstractItemView* vista : ventana->findChildren<QAbstractItemView*>()) {
            if (!vista->isVisible() || !vista->isEnabled() || vista->editTriggers() == QAbstractItemView::NoEditTriggers || !vista->model())
                continue;
            QAbstractItemModel* m = vista->model();
            if (m->rowCount() == 0)
                continue;
            for (int col = 0; col < m->columnCount(); ++col) {
                const QModelIndex i = m->index(0, col);
                if (!(m->flags(i) & Qt::ItemIsEditable))
                    continue;
                vista->scrollTo(i);
                const QRect r = vista->visualRect(i);
                if (r.isEmpty() || !vista->viewport()->rect().intersects(r))
                    continue;
                const QString antes = m->data(i).toString();
                const QString quien = donde + QStringLiteral(" / ") + Nombre(vista) + QStringLiteral(" [%1]").arg(m->headerData(col, Qt::Horizontal).toString());
                // One touch, else two, opens the cell.
                QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (!editor || editor->parentWidget() != vista->viewport()) {
                    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                }
                QApplication::processEvents();
                if (!editor || editor->parentWidget() != vista->viewport())
                    continue;   // not opened by a finger: a cell only read
                recorridas << quien;
                auto* teclas = qobject_cast<xcKeyboard*>(Dedo::Teclas(editor));
                if (!teclas) {
                    faltas << quien + QStringLiteral(": abrirla no trae teclado");
                    editor->clearFocus();
                    continue;
                }
                const bool numero = EsNumerico(antes);
                const Valor v = numero ? Numeros.at(1) : Textos.at(0);
                editor->selectAll();
                Dedo::Tocar(teclas->cmdBackSpace);
                QString falta;
                if (!Dedo::Teclear(teclas, v.teclas, falta)) {
                    faltas << quien + QStringLiteral(": ") + falta;
                    continue;
                }
                Dedo::Tocar(teclas->cmdEnter);
                QApplication::processEvents();
                if (!vista || !vista->model())
                    return;
                const QString visto = vista->model()->data(vista->model()->index(0, col)).toString();
                bool bien = numero ? NumeroDeTexto(visto) == v.numero : MismoTexto(visto, v.teclas);
                if (!bien)
                    faltas << QStringLiteral("%1: tecleado \"%2\", queda \"%3\"").arg(quien, v.teclas, visto);
            }
        }
    }

    // Each date box as a finger sets it: a touch on its arrow opens the month, a touch on a day
    // picks it; the box must then hold that day.
    void recorrerFechas(QWidget* ventana, const QString& donde)
    {
        for (QPointer<QDateTimeEdit> f : ventana->findChildren<QDateTimeEdit*>()) {
            if (!f->isVisible() || !f->isEnabled() || f->isReadOnly() || f->window() != ventana
                || !(f->displayedSections() & QDateTimeEdit::DaySection))
                continue;
            const QString quien = donde + QStringLiteral(" / ") + Nombre(f);
            recorridas << quien;
            if (!f->calendarPopup()) {
                faltas << quien + QStringLiteral(": no abre el almanaque, un dedo no elige la fecha");
                continue;
            }
            f->window()->activateWindow();
            QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, QPoint(f->width() - 6, f->height() / 2));
            QApplication::processEvents();
            QCalendarWidget* almanaque = f->calendarWidget();
            if (!almanaque || !almanaque->isVisible()) {
                faltas << quien + QStringLiteral(": tocar la flecha no abre el almanaque");
                continue;
            }
            const QDate dia(almanaque->yearShown(), almanaque->monthShown(), 15);
            auto* vista = almanaque->findChild<QTableView*>();
            QModelIndex celda;
            for (int fila = 0; vista && fila < vista->model()->rowCount() && !celda.isValid(); ++fila)
                for (int col = 0; col < vista->model()->columnCount(); ++col)
                    if (vista->model()->index(fila, col).data().toString() == QLatin1String("15")) {
                        celda = vista->model()->index(fila, col);
                        break;
                    }
            if (!celda.isValid() || dia < f->minimumDate() || dia > f->maximumDate()) {
                if (QWidget* p = QApplication::activePopupWidget())
                    p->close();
                continue;   // the day is not one it may take
            }
            const QPoint punto = vista->visualRect(celda).center();
            QTest::mousePress(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
            QTest::mouseRelease(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
            QApplication::processEvents();
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            if (f && f->date() != dia)
                faltas << QStringLiteral("%1: elegido %2, queda %3").arg(quien, dia.toString(QStringLiteral("dd/MM/yyyy")),
                                                                         f->date().toString(QStringLiteral("dd/MM/yyyy")));
        }
    }

    void recorrer(QWidget* ventana, const QString& donde)
    {
        recorriendo << ventana;
        for (const Caja& c : Cajas(ventana))
            recorrerCaja(c, donde);
        if (ventana)
            recorrerFechas(ventana, donde);
        if (ventana)
            recorrerGrillas(ventana, donde);
        TecladoEnPantalla::Ocultar();
        recorriendo.removeAll(ventana);
    }

    QList<QWidget*> visibles() const
    {
        QList<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !TecladoEnPantalla::EsTeclado(w))
                r << w;
        return r;
    }

    // Opens a screen as its path does, walks every window it showed and closes them again.
    void abrirYRecorrer(const QString& camino, const std::function<void()>& abrir)
    {
        donde = camino;
        const QList<QWidget*> antes = visibles();
        abrir();
        // What the path showed is laid out once its posted events are through.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        for (QWidget* w : visibles()) {
            if (antes.contains(w))
                continue;
            QPointer<QWidget> vivo(w);
            recorrer(w, donde + QStringLiteral(" > ") + Nombre(w));
            if (vivo)
                vivo->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void informar()
    {
        if (qEnvironmentVariableIsSet("PELMAR_RECORRIDO_LISTA")) {
            std::cout << "Cajas recorridas (" << recorridas.size() << "):\n" << recorridas.join(QLatin1Char('\n')).toStdString() << "\n";
            std::cout << "Cajas cerradas por el vigia: " << cerradas.join(QStringLiteral(", ")).toStdString() << "\n";
        }
        EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " caja(s) no guardan lo tecleado:\n" << faltas.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(RecorridoCajas, EveryBoxOfEveryScreenKeepsWhatTheFingerTyped)
{
    entrarAdministrador();
    // Credit limits on: the customer form shows its box.
    FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = true; });
    Frmmesero* f = Frmmesero::Instancia();
    for (const QString& c : Opciones::Registradas()) {
        if (!Opciones::Permitida(c))
            continue;
        abrirYRecorrer(c, [&] { Opciones::Abrir(c); });
    }
    // Screens that open from a button of another one, with the parts they reveal.
    abrirYRecorrer(QStringLiteral("Registro Cliente"), [] {
        auto* d = new dlgRegistroCliente;
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
    });
    const int cliente = [] {
        RegistroTercero t;
        t.Nombre = QStringLiteral("CLIENTE DE PRUEBA UNO");
        t.IdDocumento = QStringLiteral("1234");
        t.cliente = true;
        return DAO_Terceros().InsertarTercero(t);
    }();
    abrirYRecorrer(QStringLiteral("Control de Terceros"), [&] {
        auto* w = new FrmRCxP;
        w->show();
        w->ElegirTercero({QString::number(cliente), QStringLiteral("1234"), QStringLiteral("CLIENTE DE PRUEBA UNO")});
        w->ElegirLado(0);
        w->ElegirMedio(0);
    });
    ASSERT_TRUE(f);
    EXPECT_GT(recorridas.size(), 20) << recorridas.join(QLatin1Char('\n')).toStdString();
    informar();
}

// The customer's payment from the issue's path, typed by touch and read back from the ledger:
// what was typed is what is booked, each value of the table.
TEST_P(RecorridoCajas, ACustomersPaymentTypedByTouchIsBookedAsTyped)
{
    entrarAdministrador();
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    RegistroTercero t;
    t.Nombre = QStringLiteral("CLIENTE CON SALDO");
    t.IdDocumento = QStringLiteral("5555");
    t.cliente = true;
    const int cliente = DAO_Terceros().InsertarTercero(t);
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, "
                                  "IdProducto, Supervisor, IdFactura, Codigo, Tercero) VALUES (?, 'Cuenta Por Cobrar', ?, 1, 26600000, ?, "
                                  "'10:00:00', 'Pendiente', 'Consumo', 0, 'ND', 'LUIS', '7', 0, '0')"),
                   {cliente, t.Nombre, FechaTrabajoTexto()});
    for (const Valor& v : Numeros) {
        QPointer<FrmRCxP> w = qobject_cast<FrmRCxP*>(Opciones::Abrir(QStringLiteral("Registrar Cuenta")));
        ASSERT_TRUE(w);
        w->ElegirTercero({QString::number(cliente), t.IdDocumento, t.Nombre});
        Dedo::Tocar(w->MatOp[0]);    // CREDITO
        Dedo::Tocar(w->MatOp1[0]);   // Efectivo
        ASSERT_FALSE(w->frmValores->isHidden());
        const QString concepto = QStringLiteral("Abono ") + v.teclas;
        for (const auto& [caja, texto] : {std::pair<QWidget*, QString>{w->TextValor->Entrada(), v.teclas}, {w->TextConcepto, concepto}}) {
            QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, caja->rect().center());
            QWidget* teclas = Dedo::Teclas(caja);
            ASSERT_TRUE(teclas) << "tocar la caja trae el teclado";
            QString falta;
            ASSERT_TRUE(Dedo::Teclear(teclas, texto, falta)) << falta.toStdString();
        }
        Dedo::TocarEn(w->cmdGrabar);
        QApplication::processEvents();
        EXPECT_TRUE(w.isNull() || !w->isVisible()) << v.teclas.toStdString() << ": " << persona->Ultimo().toStdString();
        Recordset r = Conn().Query(QStringLiteral("SELECT Valor FROM CXPG WHERE IdEmpleado = ? AND UPPER(Concepto) = ?"), {cliente, concepto.toUpper()});
        ASSERT_FALSE(r.Eof()) << "no se guardó el pago de " << v.teclas.toStdString();
        EXPECT_DOUBLE_EQ(std::abs(r.Doble(QStringLiteral("Valor"))), *v.numero) << v.teclas.toStdString();
        TecladoEnPantalla::Ocultar();
    }
}

// The customer form typed by touch: the name with Ñ, the address with "#", the e-mail with "@",
// the credit limit grouped; each comes back from the table as it was typed.
TEST_P(RecorridoCajas, TheCustomerFormTypedByTouchIsStoredAsTyped)
{
    entrarAdministrador();
    FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = true; });
    dlgRegistroCliente d;
    recorriendo << &d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    struct Campo {
        QWidget* caja;
        QString teclas;
    };
    const Campo campos[] = {
        {d.TextNombre->TextBuscar(), QStringLiteral("Ana Peña Ruiz")},
        {d.TextDocumento->TextBuscar(), QStringLiteral("79555111")},
        {d.TextTelefono1, QStringLiteral("3001234567")},
        {d.TextDireccion, QStringLiteral("Calle 10 # 20-30")},
        {d.TextMail, QStringLiteral("ana@correo.co")},
        {d.txtCupo->Entrada(), QStringLiteral("1.234.567")},
    };
    for (const Campo& c : campos) {
        ASSERT_TRUE(c.caja->isVisible() && c.caja->isEnabled()) << c.teclas.toStdString();
        QTest::mouseClick(c.caja, Qt::LeftButton, Qt::NoModifier, c.caja->rect().center());
        QApplication::processEvents();
        // The touch puts the cursor in the box touched, and the keys type there.
        EXPECT_EQ(QApplication::focusWidget(), c.caja) << c.teclas.toStdString();
        QWidget* teclas = Dedo::Teclas(c.caja);
        ASSERT_TRUE(teclas) << c.teclas.toStdString();
        QString falta;
        ASSERT_TRUE(Dedo::Teclear(teclas, c.teclas, falta)) << falta.toStdString();
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
    }
    TecladoEnPantalla::Ocultar();
    Dedo::TocarEn(d.cmdGrabar);
    QApplication::processEvents();
    ASSERT_EQ(d.result(), int(QDialog::Accepted)) << persona->Ultimo().toStdString();
    const RegistroTercero g = DAO_Terceros().IdTerceroPorDocumento(QStringLiteral("79555111"));
    EXPECT_EQ(g.Nombre, QStringLiteral("ANA PEÑA RUIZ"));
    EXPECT_EQ(g.Direccion.trimmed().toUpper(), QStringLiteral("CALLE 10 # 20-30"));
    EXPECT_EQ(g.Mail.toLower(), QStringLiteral("ana@correo.co"));
    EXPECT_EQ(g.Telefono1, QStringLiteral("3001234567"));
    EXPECT_EQ(g.Cupo, Dinero::DePesos(1234567));
    recorriendo.clear();
}

// A reservation typed by touch, its day chosen on the month by touch: the name with Ñ, the
// guests, the cash deposit of each value of the table; each comes back from the table as typed.
TEST_P(RecorridoCajas, AReservationTypedByTouchIsStoredAsTyped)
{
    entrarAdministrador();
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    FrmReservas w;
    recorriendo << &w;
    w.resize(1340, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    int n = 0;
    for (const Valor& v : Numeros) {
        const QString nombre = QStringLiteral("Peña %1").arg(++n);
        Dedo::TocarEn(w.cmdNuevo);
        teclearPorToque(w.TextNombreCliente, nombre);
        teclearPorToque(w.TextPersonas, QStringLiteral("12"));
        teclearPorToque(w.TextMesa, QStringLiteral("3"));
        teclearPorToque(w.txtAbonoEfectivo->Entrada(), v.teclas);
        TecladoEnPantalla::Ocultar();
        const QDate dia = elegirDiaPorToque(w.dtpFecha);
        ASSERT_TRUE(dia.isValid()) << "tocar la flecha abre el mes";
        ASSERT_EQ(w.dtpFecha->date(), dia);
        Dedo::TocarEn(w.BtnRegistrar);
        QApplication::processEvents();
        // by the name as typed (the engine's own capitals know no Ñ)
        Recordset r = Conn().Query(QStringLiteral("SELECT Nombre, Abono, Personas, FechaReserva FROM RESERVAS ORDER BY IdCodigo DESC"));
        ASSERT_FALSE(r.Eof()) << "no se guardó la reserva de " << v.teclas.toStdString() << ": " << persona->Ultimo().toStdString();
        EXPECT_TRUE(MismoTexto(r.Texto(QStringLiteral("Nombre")), nombre)) << r.Texto(QStringLiteral("Nombre")).toStdString();
        EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Abono")), *v.numero) << v.teclas.toStdString();
        EXPECT_EQ(r.Doble(QStringLiteral("Personas")), 12);
        EXPECT_EQ(FechaDeValor(r.Field(QStringLiteral("FechaReserva"))).value_or(QDate()), dia);
    }
    recorriendo.clear();
}

// A manual inventory movement typed by touch: the quantity of each value of the table, grams of
// a kilo among them, is the quantity booked (sent out: negative).
TEST_P(RecorridoCajas, AnInventoryMovementTypedByTouchIsStoredAsTyped)
{
    entrarAdministrador();
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Padre, Costo) "
                                  "VALUES ('15110001', 'ARROZ', 'PEPS', 1, 'Materia Prima', 'KILO', 1, '15110001', 0)"));
    FrmMInventarios w;
    recorriendo << &w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const Valor& v : Numeros) {
        Conn().comando(QStringLiteral("DELETE FROM movinvhoy"));
        Dedo::TocarEn(w.optTraslado[1]);   // Enviado
        w.txtNombreInsumo_SelectOption({QStringLiteral("15110001"), QStringLiteral("ARROZ")});
        teclearPorToque(w.txtCantidad->Entrada(), v.teclas);
        teclearPorToque(w.TxtDetalle, QStringLiteral("barra"));
        TecladoEnPantalla::Ocultar();
        Dedo::TocarEn(w.cmdAceptar);
        QApplication::processEvents();
        Recordset r = Conn().Query(QStringLiteral("SELECT Cantidad FROM movinvhoy"));
        ASSERT_FALSE(r.Eof()) << "no se guardó el movimiento de " << v.teclas.toStdString() << ": " << persona->Ultimo().toStdString();
        EXPECT_DOUBLE_EQ(std::abs(r.Doble(QStringLiteral("Cantidad"))), *v.numero) << v.teclas.toStdString();
    }
    recorriendo.clear();
}

INSTANCIAR_MOTORES(RecorridoCajas);

} // namespace recorrido_cajas
