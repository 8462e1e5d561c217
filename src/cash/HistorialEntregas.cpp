/*
 * Reads one day's EntrEfectivo rows through DAO_EntrEfectivo into Fila values, each holding five
 * display texts and the amount as Dinero. Filas feeds both the screen and Exportar. Exportar hands
 * the rows to the spreadsheet writer through Fuente, which shows the column titles as row 0.
 */
#include "cash/HistorialEntregas.h"
#include "cash/DAO_EntrEfectivo.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "export/modExcel.h"

#include <QDir>

namespace historial_entregas {

const QStringList Titulos{QStringLiteral("Concepto"), QStringLiteral("Valor"), QStringLiteral("Hora"), QStringLiteral("Responsable"),
                          QStringLiteral("Aprueba")};

// Keeps a reference to the rows, so it must not outlive the vector; Exportar holds filas for the
// whole export call.
class Fuente : public FuenteTabla {
public:
    explicit Fuente(const QVector<HistorialEntregas::Fila>& f) : m_f(f) {}
    int Filas() const override { return int(m_f.size()) + 1; }
    int Columnas() const override { return int(Titulos.size()); }
    // Row 0 gives the titles and row n gives the data row n-1; value() answers an empty text for a
    // missing column.
    QString Texto(int fila, int col) const override { return fila == 0 ? Titulos.value(col) : m_f.at(fila - 1).celdas.value(col); }
    int AnchoColumna(int) const override { return 1500; }
private:
    const QVector<HistorialEntregas::Fila>& m_f;
};

} // namespace historial_entregas

namespace HistorialEntregas {

QVector<Fila> Filas(const QDate& fecha)
{
    QVector<Fila> r;
    Recordset rs = DAO_EntrEfectivo().historialEntregas(fecha);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Kept as a number as well as a formatted text, so the list can test the sign without
        // parsing "Currency" text.
        const Dinero valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        r << Fila{{rs.Texto(QStringLiteral("Concepto")), FormatoValor(valor.Valor(), QStringLiteral("Currency")), rs.Texto(QStringLiteral("Hora")),
                   rs.Texto(QStringLiteral("Responsable")), rs.Texto(QStringLiteral("Aprueba"))},
                  valor};
    }
    return r;
}

QString Titulo(const QDate& fecha)
{
    return QStringLiteral("Entrega de caja fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString Exportar(const QDate& fecha, const QString& carpeta)
{
    // The title's date with dashes: a "/" would make the file name a folder path.
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("Entrega de caja fecha ") + fecha.toString(QStringLiteral("dd-MM-yyyy"))
                                                + QStringLiteral(".xlsx"));
    const QVector<Fila> filas = Filas(fecha);
    try {
        // A writer that answers false yields an empty path with no message here; an ErrorExcel is
        // shown to the person first.
        if (ExportarTablaFormatoExcel(ruta, historial_entregas::Fuente(filas), Titulo(fecha)))
            return ruta;
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("No se exportaron los datos"));
    }
    return {};
}

}
