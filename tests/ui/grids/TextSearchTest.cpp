/*
 * Tests the TextSearch box, which searches a query or an in-memory list as text is typed and shows
 * the matches in a drop-down. The database fixture fills a five-product table and puts a box on a
 * form with a LIKE query, and each parameterized test runs once per engine. A test drives the box
 * by typing, by waiting for its timer or by calling Buscar, then reads the matches through
 * NumeroResultados and valor. The selection signal, the list's focus, its height and where a
 * floating list sits are checked along the way. TextSearchLista and TextSearchVacia cover lists
 * loaded from memory and lists with no rows.
 */
#include "AyudaGrillas.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/Esquema.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/Tactil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The typed text is bound to @Item as a LIKE pattern. The CASE ranks name matches 1 and code-only
// matches 2, so ORDER BY identificador lists name matches first. This rank is the fourth field in
// every result row.
const QString Consulta = QStringLiteral(
    "SELECT Codigo, Nombre, Categoria, CASE WHEN Nombre LIKE @Item THEN 1 ELSE 2 END AS identificador "
    "FROM BuscaPrueba WHERE Nombre LIKE @Item OR Codigo LIKE @Item ORDER BY identificador, Nombre");

TEST(TextSearchPatron, TheTypedTextBecomesOneLikePattern)
{
    struct Caso { const char* texto; const char* patron; };
    const Caso casos[] = {
        {"", "%"},
        {"pan", "%pan%"},
        {"pan blanco", "%pan%blanco%"},
        {"   ", "%"},
        {"pan  blanco", "%pan%blanco%"},
        {"O'Neil", "%O'Neil%"},
        {"50%", "%50\\%%"},          // typed wildcards are letters
        {"a_b c\\", "%a\\_b%c\\\\%"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextSearch::PatronParametro(QString::fromUtf8(c.texto)), QString::fromUtf8(c.patron)) << c.texto;
}

class TextSearchTest : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Esquema::Ejecutar(Conn(), QStringLiteral(
            "CREATE TABLE BuscaPrueba (Id {ID}, Codigo {TEXTO}, Nombre {TEXTO}, Categoria {TEXTO})"));
        // "MATERIA PRIMA" differs from "Materia Prima" only in case, which the highlighting test
        // relies on. The quote in "Café O'Neil" is used by the parameter tests.
        const QList<QStringList> filas{
            {"1001", "Arepa de queso", "Producto Terminado"},
            {"1002", "Pan blanco tajado", "Materia Prima"},
            {"1003", "Blanco de pan", "Producto Terminado"},
            {"1004", "Queso campesino", "MATERIA PRIMA"},
            {"1005", "Café O'Neil", "Producto Terminado"},
        };
        for (const auto& f : filas)
            Conn().comando(QStringLiteral("INSERT INTO BuscaPrueba (Codigo, Nombre, Categoria) VALUES (?, ?, ?)"),
                           {f[0], f[1], f[2]});
        forma.resize(600, 400);
        // The box is a child of the form, so the form owns it and deletes it.
        caja = new TextSearch(&forma);
        caja->setGeometry(10, 10, 300, 30);
        caja->setCaption(QStringLiteral("Buscar producto"));
        caja->CargarConsulta(Consulta);
        forma.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
        // The focus checks later in the tests start with the text box focused.
        caja->TextBuscar()->setFocus();
    }
    // Field 1 of each result row is Nombre, which is what most expectations compare.
    QStringList nombres() const
    {
        QStringList r;
        for (int i = 0; i < caja->NumeroResultados(); ++i)
            r << caja->valor(i).value(1);
        return r;
    }
    void Teclear(const QString& t) { QTest::keyClicks(caja->TextBuscar(), t); }
    PersonaGuionada persona;
    QWidget forma;
    TextSearch* caja = nullptr;
};

// The box shows the text in capitals. The first character does not arm the timer, but after more
// characters the timer runs until it searches on its own. The two rows found for "que" are both
// name matches (rank 1), so they come out ordered by Nombre.
TEST_P(TextSearchTest, TypingWaitsAndSearchesOnceWithTheTextAsAParameter)
{
    Teclear(QStringLiteral("q"));
    EXPECT_EQ(caja->Text(), QStringLiteral("Q"));
    EXPECT_FALSE(caja->Temporizador()->isActive());   // the first character arms nothing
    Teclear(QStringLiteral("ue"));
    EXPECT_TRUE(caja->Temporizador()->isActive());
    EXPECT_EQ(caja->NumeroResultados(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caja->NumeroResultados() > 0; }, 2000));
    // name matches first, then code matches; the query's order, not the box's
    EXPECT_EQ(nombres(), (QStringList{"Arepa de queso", "Queso campesino"}));
    // While the list shows matches, the box is taller than its text field.
    EXPECT_GT(caja->height(), caja->TextBuscar()->height());
    EXPECT_FALSE(caja->Temporizador()->isActive());

    // words in order, anywhere
    caja->setText(QStringLiteral("PAN BLANCO"));
    caja->Buscar();
    EXPECT_EQ(nombres(), QStringList{"Pan blanco tajado"});
    // a quote is part of the value; nothing typed changes the statement
    caja->setText(QStringLiteral("O'NEIL"));
    caja->Buscar();
    EXPECT_EQ(nombres(), QStringList{"Café O'Neil"});
    // The text is bound as a value, so the quote and comment marks only fail to match. No rows are
    // found and no message is shown.
    caja->setText(QStringLiteral("%' OR 1=1 --"));
    caja->Buscar();
    EXPECT_EQ(caja->NumeroResultados(), 0);
    // With no matches, the box is back to the height of its text field.
    EXPECT_EQ(caja->height(), caja->TextBuscar()->height());
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

// Enter with exactly one match emits SelectOption with that row's values. These are the three
// fields, the rank "1" and a trailing empty element. The list is then hidden and the timer is
// stopped.
TEST_P(TextSearchTest, EnterWithOneResultChoosesIt)
{
    QList<QStringList> elegidos;
    QObject::connect(caja, &TextSearch::SelectOption, [&](QStringList& v) { elegidos << v; });
    Teclear(QStringLiteral("tajado"));
    QTest::keyClick(caja->TextBuscar(), Qt::Key_Return);
    ASSERT_EQ(elegidos.count(), 1);
    EXPECT_EQ(elegidos.first(),
              (QStringList{"1002", "Pan blanco tajado", "Materia Prima", "1", ""}));
    EXPECT_FALSE(caja->Tabla1()->isVisible());
    EXPECT_FALSE(caja->Temporizador()->isActive());
    // two or more: the list only shows
    caja->setText(QStringLiteral("QUESO"));
    // With two matches, Enter only searches and fills the list: the count of choices stays at one.
    QTest::keyClick(caja->TextBuscar(), Qt::Key_Return);
    EXPECT_EQ(elegidos.count(), 1);
    EXPECT_EQ(caja->NumeroResultados(), 2);
    // the list takes the arrows and Enter; a letter typed there goes on in the box
    QTest::keyClick(caja->TextBuscar(), Qt::Key_Down);
    EXPECT_TRUE(caja->Tabla1()->hasFocus());
    QTest::keyClick(caja->Tabla1(), Qt::Key_Down);
    QTest::keyClick(caja->Tabla1(), Qt::Key_Return);
    ASSERT_EQ(elegidos.count(), 2);
    EXPECT_EQ(elegidos.last().value(1), QStringLiteral("Queso campesino"));
    // the box shrinks back with its list: grown, it would lie over what is under it
    EXPECT_EQ(caja->height(), caja->TextBuscar()->height());
    caja->Buscar();
    QTest::keyClick(caja->TextBuscar(), Qt::Key_Down);
    // A letter typed in the list sends the focus back to the field and is appended: "QUESO"
    // becomes "QUESOS".
    QTest::keyClick(caja->Tabla1(), Qt::Key_S);
    EXPECT_TRUE(caja->TextBuscar()->hasFocus());
    EXPECT_EQ(caja->Text(), QStringLiteral("QUESOS"));
}

// Every product contains an "a", so the query returns all five rows. Tabla2 keeps them all, while
// the limit bounds only how many the drop-down counts.
TEST_P(TextSearchTest, TheLimitBoundsOnlyTheDropDown)
{
    caja->setNumeroResultados(2);
    caja->setText(QStringLiteral("A"));
    caja->Buscar();
    EXPECT_EQ(caja->NumeroResultados(), 2);
    EXPECT_EQ(caja->Tabla2()->rowCount(), 5);
    caja->setNumeroResultados(0);
    caja->Buscar();
    // With the limit at zero, this query-loaded box still reports one row in the drop-down.
    EXPECT_EQ(caja->NumeroResultados(), 1);
    // the columns: the fields plus an empty last element
    EXPECT_EQ(caja->valor(0).size(), 5);
}

// Column 2 is Categoria. The colour number is read with its low byte as red, so 0x0000FF paints
// matching rows red (255,0,0).
TEST_P(TextSearchTest, RowsOfAGivenValueAreHighlighted)
{
    caja->ResaltarIgualQue(2, QStringLiteral("Materia Prima"), 0x0000FF);
    caja->setText(QStringLiteral("E"));
    caja->Buscar();
    const QColor rojo(255, 0, 0);
    for (int i = 0; i < caja->NumeroResultados(); ++i) {
        // The highlighting is expected to ignore case, so rows with "MATERIA PRIMA" are
        // highlighted too.
        const bool materia = caja->valor(i).value(2).compare(QStringLiteral("materia prima"), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(caja->Tabla1()->item(i, 1)->background().color() == rojo, materia) << i;
    }
}

// The query text is cleared so that the sentence, with its ? placeholder, is what the box runs.
TEST_P(TextSearchTest, SentenceModeBindsEveryWord)
{
    cSqlSentence s;
    s.setmSelect(QStringLiteral("Nombre, Codigo"));
    s.setFrom(QStringLiteral("BuscaPrueba"));
    s.setWhere(QStringLiteral("Nombre LIKE ?"));
    s.setorderBy(QStringLiteral(" ORDER BY Nombre"));
    caja->CargarSqlSentence(s);
    caja->CargarConsulta(QString());
    caja->setText(QStringLiteral("PAN BLANCO"));
    caja->Buscar();
    // both words, in any order (each word is its own condition); the list filter then keeps the
    // rows whose first field holds the text as typed
    EXPECT_EQ(caja->Tabla2()->rowCount(), 2);
    ASSERT_EQ(caja->NumeroResultados(), 1);
    EXPECT_EQ(caja->valor(0).value(0), QStringLiteral("Pan blanco tajado"));
    caja->setText(QStringLiteral("O'NEIL"));
    caja->Buscar();
    EXPECT_EQ(caja->Tabla2()->rowCount(), 1);
}

// The failing query is reported through the message the person sees. The box keeps its text
// "NEIL", so reloading the good query and searching again finds "Café O'Neil".
TEST_P(TextSearchTest, AFailingQueryIsToldAndTheBoxStaysUsable)
{
    caja->CargarConsulta(QStringLiteral("SELECT Nada FROM NoExiste WHERE Nada LIKE @Item"));
    caja->setText(QStringLiteral("NEIL"));
    caja->Buscar();
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("No se pudo realizar la búsqueda")));
    EXPECT_EQ(caja->NumeroResultados(), 0);
    caja->CargarConsulta(Consulta);
    caja->Buscar();
    EXPECT_EQ(caja->NumeroResultados(), 1);
}

// The field placed under the box shows whether the open list covers it. A column width of 0 hides
// the rank column. processEvents lets the focused list paint before the capture, which is named
// after the engine.
TEST_P(TextSearchTest, Screenshot)
{
    auto* debajo = new QLineEdit(QStringLiteral("Otro campo del formulario"), &forma);
    debajo->setGeometry(10, 60, 300, 44);
    debajo->show();
    caja->setColWidth(3, 0);   // the rank stays hidden
    Teclear(QStringLiteral("de"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return caja->NumeroResultados() > 0; }, 2000));
    QTest::keyClick(caja->TextBuscar(), Qt::Key_Down);
    QApplication::processEvents();
    Capturar(&forma, QStringLiteral("caja_busqueda_") + NombreMotor(GetParam()));
}

// A box in a low panel near the bottom of its window, a quantity box under it: the list opens
// over the window, whole, where there is room (above), leaving the box and what is under it
// free; it goes when the box is hidden or destroyed.
TEST_P(TextSearchTest, AFloatingListOpensWholeOverTheWindowAndCoversNothingUnderTheBox)
{
    // The panel's top is at 300 on a 400-high form, so there is more room above the box than below
    // it. The box's top edge therefore sits at 305 in form coordinates, and the list must end just
    // above it.
    auto* panel = new QWidget(&forma);
    panel->setGeometry(10, 300, 400, 90);
    auto* flotante = new TextSearch(panel);
    flotante->setGeometry(5, 5, 300, 44);
    flotante->setListaFlotante(true);
    flotante->CargarConsulta(Consulta);
    auto* cantidad = new QLineEdit(panel);
    cantidad->setGeometry(5, 52, 120, 34);
    panel->show();
    flotante->setText(QStringLiteral("E"));
    flotante->Buscar();
    GrillaFlex* lista = flotante->Tabla1();
    ASSERT_GE(flotante->NumeroResultados(), 4);
    ASSERT_TRUE(lista->isVisible());
    // The list is moved onto the window itself, so the 90-pixel panel does not clip it.
    EXPECT_EQ(lista->window(), &forma);
    EXPECT_EQ(flotante->height(), flotante->TextBuscar()->height()) << "the box does not grow over its neighbours";
    const QRect enVentana = lista->geometry();
    const QRect caja(flotante->mapTo(&forma, QPoint(0, 0)), flotante->size());
    const QRect bajo(cantidad->mapTo(&forma, QPoint(0, 0)), cantidad->size());
    EXPECT_TRUE(forma.rect().contains(enVentana)) << "whole on the window";
    EXPECT_FALSE(enVentana.intersects(caja));
    EXPECT_FALSE(enVentana.intersects(bajo));
    EXPECT_EQ(enVentana.bottom() + 1, caja.top()) << "over the box, where the room is";
    // Each row is at least a finger's height tall, and the viewport is tall enough to show every
    // match without scrolling.
    EXPECT_GE(lista->rowHeight(0), Tactil::AltoDedo);
    EXPECT_GE(lista->viewport()->height(), flotante->NumeroResultados() * lista->rowHeight(0)) << "every row in view";
    // Chosen, it goes away.
    QList<QStringList> elegidos;
    QObject::connect(flotante, &TextSearch::SelectOption, [&](QStringList& v) { elegidos << v; });
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(1, 1)).center());
    ASSERT_EQ(elegidos.size(), 1);
    EXPECT_FALSE(lista->isVisible());
    // Open again, it goes with its box: hidden, then destroyed.
    flotante->Buscar();
    ASSERT_TRUE(lista->isVisible());
    // Hiding the panel hides the floating list. Deleting the panel destroys the list too, which
    // the QPointer shows by turning null.
    panel->hide();
    EXPECT_FALSE(lista->isVisible());
    QPointer<GrillaFlex> resto(lista);
    delete panel;
    EXPECT_TRUE(resto.isNull());
}

INSTANCIAR_MOTORES(TextSearchTest);

// Tests a box loaded from an array of texts, with no database. The filtering happens in memory.
class TextSearchLista : public ::testing::Test {
protected:
    void SetUp() override
    {
        caja.resize(300, 30);
        caja.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
        caja.CargarArray({QStringLiteral("Cortesia"), QStringLiteral("Consumo Administrativo"),
                          QStringLiteral("Consumo Empleados"), QStringLiteral("Domicilio")});
    }
    QStringList textos() const
    {
        QStringList r;
        for (int i = 0; i < caja.NumeroResultados(); ++i)
            r << caja.valor(i).value(0);
        return r;
    }
    TextSearch caja;
};

TEST_F(TextSearchLista, TheListIsFilteredInMemoryToOneRowFewerThanTheLimit)
{
    caja.setText(QStringLiteral("CONSUMO"));
    caja.Buscar();
    EXPECT_EQ(textos(), (QStringList{"Consumo Administrativo", "Consumo Empleados"}));
    // The ? stands for any single character, so "C?NS" matches both "Consumo" rows.
    caja.setText(QStringLiteral("C?NS"));
    caja.Buscar();
    EXPECT_EQ(textos().size(), 2);
    // an empty text lets every row pass, the empty first row included
    caja.setText(QString());
    caja.Buscar();
    // CargarArray puts an empty row before the given texts, and an empty filter lets it through
    // with the rest.
    EXPECT_EQ(textos(), (QStringList{"", "Cortesia", "Consumo Administrativo", "Consumo Empleados", "Domicilio"}));
    // The drop-down shows one row fewer than the limit: a limit of 3 gives 2 rows and a limit of 0
    // gives none.
    caja.setNumeroResultados(3);
    caja.Buscar();
    EXPECT_EQ(textos().size(), 2);
    caja.setNumeroResultados(0);
    caja.Buscar();
    EXPECT_EQ(textos().size(), 0);
    // an unclosed bracket is taken as itself
    caja.setNumeroResultados(10);
    caja.setText(QStringLiteral("[X"));
    caja.Buscar();
    EXPECT_EQ(textos().size(), 0);
}

// Pertenece compares whole texts with case, so "DOMICILIO" does not belong.
TEST_F(TextSearchLista, BelongsComparesTheFullListExactly)
{
    caja.setText(QStringLiteral("Domicilio"));
    EXPECT_TRUE(caja.Pertenece(1));
    caja.setText(QStringLiteral("DOMICILIO"));
    EXPECT_FALSE(caja.Pertenece(1));
}

// With two filter columns, each row's values are joined before matching. "ABCD" holds "BC" across
// the column boundary, while "XYZW" does not.
TEST_F(TextSearchLista, TwoFilterColumnsAreJoined)
{
    caja.Limpiar();
    Recordset rs = RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre")},
                        {{QStringLiteral("AB"), QStringLiteral("CD")}, {QStringLiteral("XY"), QStringLiteral("ZW")}});
    caja.CargarRecordSet(rs);
    // CargarRecordSet closes the recordset it is given.
    EXPECT_FALSE(rs.IsOpen());
    caja.setColumnaFiltro(0);
    caja.setColumnaFiltro(1);
    caja.setText(QStringLiteral("BC"));
    caja.Buscar();
    EXPECT_EQ(caja.NumeroResultados(), 1);
    EXPECT_EQ(caja.valor(0).value(0), QStringLiteral("AB"));
}

// A box over a list with nothing in it yet (the first customer, the first supply made in the
// house): typing, Enter and the arrow find nothing and choose nothing, whatever the caller set up.
TEST(TextSearchVacia, TypingOverAnEmptyListFindsNothingAndKeepsTheBoxUsable)
{
    // Each case sets up an empty list in its own way. A new form and box are then built for it,
    // and the same typing, Enter and Down checks are run on it.
    struct Caso {
        const char* nombre;
        std::function<void(TextSearch&)> cargar;
    };
    const Caso casos[] = {
        {"empty recordset, key column and widths set",
         [](TextSearch& c) {
             Recordset rs = RsDe({QStringLiteral("IdTercero"), QStringLiteral("Nombre")}, {});
             c.CargarRecordSet(rs);
             c.setColWidth(0, 1);
             c.setColumnaFiltro(1);
             c.setNumeroResultados(5);
         }},
        {"empty recordset, widths of hidden columns",
         [](TextSearch& c) {
             Recordset rs = RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Medida")}, {});
             c.CargarRecordSet(rs);
             c.setColumnaFiltro(1);
             c.setColWidth(0, 1400);
             c.setColWidth(1, 5000);
             c.setColWidth(3, 0);
         }},
        {"empty array", [](TextSearch& c) { c.CargarArray({}); c.setColWidth(0, 1200); }},
        {"a list emptied after it had rows",
         [](TextSearch& c) {
             Recordset lleno = RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre")},
                                    {{QStringLiteral("1"), QStringLiteral("ANA MARIA")}});
             c.CargarRecordSet(lleno);
             c.setColWidth(1, 3000);
             Recordset vacio = RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {});
             c.CargarRecordSet(vacio);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QWidget forma;
        forma.resize(500, 300);
        auto* caja = new TextSearch(&forma);
        caja->setGeometry(10, 10, 300, 30);
        caso.cargar(*caja);
        int elegidos = 0;
        QObject::connect(caja, &TextSearch::SelectOption, [&](QStringList&) { ++elegidos; });
        forma.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
        caja->TextBuscar()->setFocus();
        QTest::keyClicks(caja->TextBuscar(), QStringLiteral("ana"));
        EXPECT_NO_THROW(caja->Buscar());
        EXPECT_NO_THROW(QTest::keyClick(caja->TextBuscar(), Qt::Key_Return));
        EXPECT_NO_THROW(QTest::keyClick(caja->TextBuscar(), Qt::Key_Down));
        EXPECT_EQ(caja->NumeroResultados(), 0);
        EXPECT_EQ(elegidos, 0);
        // The typed text "ana" stays in the box, in capitals.
        EXPECT_EQ(caja->Text(), QStringLiteral("ANA"));
        EXPECT_EQ(caja->height(), caja->TextBuscar()->height());
        EXPECT_TRUE(caja->TextBuscar()->hasFocus());
    }
    // the timer's own search: an escaping error would end the program here
    QWidget forma;
    auto* caja = new TextSearch(&forma);
    Recordset rs = RsDe({QStringLiteral("IdTercero"), QStringLiteral("Nombre")}, {});
    caja->CargarRecordSet(rs);
    caja->setColWidth(0, 1);
    forma.show();
    QTest::keyClicks(caja->TextBuscar(), QStringLiteral("jua"));
    ASSERT_TRUE(caja->Temporizador()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caja->Temporizador()->isActive(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(caja->NumeroResultados(), 0);
}

} // namespace
