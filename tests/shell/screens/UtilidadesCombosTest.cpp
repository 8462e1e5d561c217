/*
 * Tests the helpers that fill combos and handle grids and charts, against a test database.
 * Inventory types and taxes come from XX0100 rows, and printers come from an in-memory printer
 * list. A grid is copied to the clipboard as tab-separated text, line edits are cleared, and a bar
 * chart is styled with its value labels. The fixture's fila() replaces one XX0100 row by name and
 * description, so a test can set an entry without leaving duplicates.
 */
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/ImpresorasSistema.h"
#include "printing/Impresora.h"
#include "shell/screens/UtilidadesCombos.h"

#include "Capturas.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QValueAxis>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {
class Combos : public PruebaBD {
protected:
    PersonaGuionada persona;
    void fila(const QString& nombre, const QString& descripcion, const QString& vr = {})
    {
        // Deleting first makes the insert idempotent: calling fila twice for the same pair still
        // leaves one row.
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = ? AND Descripcion = ?"), {nombre, descripcion});
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, ?)"), {nombre, descripcion, vr});
    }
    // Reads every item's text in order, so whole lists can be compared in one expectation.
    static QStringList items(const QComboBox& c)
    {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            r << c.itemText(i);
        return r;
    }
};
}

TEST_P(Combos, TiposDeInventario)
{
    // Clears every inventory-type row, so only the rows added by this test count.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    QComboBox c;
    fila(QStringLiteral("Inventario1"), QStringLiteral("COCINA"));
    // A single type fills nothing: the combo stays empty and only shows "no hay tipo".
    CargarTipos(&c);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(c.currentText(), QStringLiteral("no hay tipo"));
    fila(QStringLiteral("Inventario2"), QStringLiteral("BAR"));
    CargarTipos(&c);
    // With two types the list starts with NINGUNO, followed by the types in the order they were
    // inserted.
    EXPECT_EQ(items(c), (QStringList{"NINGUNO", "COCINA", "BAR"}));
    EXPECT_EQ(c.currentText(), QStringLiteral("Seleccione Uno"));
}

TEST_P(Combos, ImpuestosSinNinguno)
{
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Impuesto%'"));
    QComboBox c;
    // The "Ninguno" entry with value 0 is left out of the tax list.
    fila(QStringLiteral("Impuesto0"), QStringLiteral("Ninguno"), QStringLiteral("0"));
    CargarImpuestos(&c);
    EXPECT_EQ(c.count(), 0);   // nothing to select, and no failure
    fila(QStringLiteral("Impuesto1"), QStringLiteral("IVA 19"), QStringLiteral("19"));
    CargarImpuestos(&c);
    EXPECT_EQ(items(c), QStringList{"IVA 19"});
    // A real tax is selected as soon as it is loaded.
    EXPECT_EQ(c.currentIndex(), 0);
}

TEST_P(Combos, ImpresorasSeAgreganCadaVez)
{
    Impresoras::UsarMemoria({QStringLiteral("Caja"), QStringLiteral("Cocina")}, QStringLiteral("Caja"));
    QComboBox c;
    CargarImpresoras(&c);
    // Each call appends and never clears. Two calls give twice "Ninguna", both printers and the
    // PDF printer: eight items.
    CargarImpresoras(&c);
    const QString pdf = ImpresoraPdf();
    EXPECT_EQ(items(c), (QStringList{"Ninguna", "Caja", "Cocina", pdf, "Ninguna", "Caja", "Cocina", pdf}));
    EXPECT_EQ(c.currentText(), QStringLiteral("Seleccione Una Impresora"));
    Impresoras::UsarSistema();
}

TEST_P(Combos, CopiarYLimpiar)
{
    QTableWidget g(0, 2);
    CopiarGrilla(&g);
    // A grid without rows only produces a message; the text keeps its leading space.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral(" No hay datos en el FlexGrid para copiar"));
    g.setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Nombre")});
    g.setRowCount(1);
    g.setItem(0, 0, new QTableWidgetItem(QStringLiteral("0101")));
    g.setItem(0, 1, new QTableWidgetItem(QStringLiteral("Ana\r\nMaria")));
    CopiarGrilla(&g);
    // The header row becomes "Codigo\tNombre\t\r\n": every cell is followed by a tab and every row
    // by CRLF. "0101" comes out as 101 without its leading zero, and the line break inside
    // "Ana\r\nMaria" becomes a single space.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Codigo\tNombre\t\r\n101\tAna Maria\t\r\n"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Las filas del Flexgrid se copiaron al portapapeles "));

    QWidget f;
    auto* a = new QLineEdit(QStringLiteral("a"), &f);
    auto* b = new QLineEdit(QStringLiteral("b"), &f);
    auto* combo = new QComboBox(&f);
    combo->setEditable(true);
    combo->addItem(QStringLiteral("x"));
    // Line edits are emptied, while the editable combo keeps its current text "x".
    LimpiarControles(&f);
    EXPECT_TRUE(a->text().isEmpty());
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(combo->currentText(), QStringLiteral("x"));
}

INSTANCIAR_MOTORES(Combos);

namespace {

// Three bars, 1234567, 0 and 850000.6, get labels with dots between thousands. 850000.6 rounds to
// 850.001, and the zero bar gets an empty label.
TEST(FormatoGrafico, EachBarCarriesItsValueGroupedAsTheSalesChartShowsIt)
{
    auto* ventas = new QBarSet(QStringLiteral("Ventas"));
    *ventas << 1234567 << 0 << 850000.6;
    auto* serie = new QBarSeries;
    serie->append(ventas);
    auto* grafico = new QChart;
    grafico->addSeries(serie);
    auto* meses = new QBarCategoryAxis;
    meses->append({QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo")});
    grafico->addAxis(meses, Qt::AlignBottom);
    serie->attachAxis(meses);
    auto* valores = new QValueAxis;
    valores->setRange(0, 1500000);
    grafico->addAxis(valores, Qt::AlignLeft);
    serie->attachAxis(valores);
    FormatoGrilla(grafico);
    FormatoGrilla(grafico);   // styling twice labels once

    QChartView vista(grafico);
    vista.resize(700, 420);
    // Shown and with pending events processed, so the labels are in place before they are read.
    vista.show();
    QApplication::processEvents();
    EXPECT_FALSE(grafico->legend()->isVisible());
    EXPECT_EQ(EtiquetasGrafico(grafico), (QStringList{QStringLiteral("1.234.567"), QString(), QStringLiteral("850.001")}));
    EXPECT_EQ(FuenteEtiquetasGrafico(grafico).family(), QStringLiteral("Microsoft Sans Serif"));
    EXPECT_EQ(FuenteEtiquetasGrafico(grafico).pointSizeF(), 8);
    // A value the screen changes afterwards is labelled anew.
    ventas->replace(1, 2500);
    // Bar 1, set from 0 to 2500, is now labelled "2.500".
    EXPECT_EQ(EtiquetasGrafico(grafico).value(1), QStringLiteral("2.500"));
    GuardarCaptura(&vista, QStringLiteral("shell"), QStringLiteral("grafico_ventas"));
}

} // namespace
