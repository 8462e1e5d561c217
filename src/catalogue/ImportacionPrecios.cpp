/*
 * Applies a spreadsheet of the price list to the products, one row at a time. ImportarArchivo
 * reads the file into a recordset and hands it to Importar. Importar checks that every column is
 * present, reads each row's code, name, category and four prices through leerPrecio and
 * NumeroCelda, then creates or modifies the product, or records the row as not taken with its
 * sheet row number and reason. ContarResultado then shows the outcome, with a data form listing
 * the rows not taken.
 */
#include "catalogue/ImportacionPrecios.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "export/LeerExcelRecordset.h"
#include "export/LibroExcel.h"
#include "data/VariablesEntorno.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace importacion_precios {

// A price cell: its value when there is one to take, and why the row cannot be taken otherwise.
struct Precio {
    // Set only when the cell holds a number that passes the amount rule.
    std::optional<double> valor;
    // Empty when the row may still be taken; only the unit price's empty or non-number cell and
    // any out-of-rule number fill it.
    QString falta;
};

// The unit price is needed; a list price may be empty, and one that is no number keeps the
// product's. A number out of the amount rule is never taken.
Precio leerPrecio(const Recordset& hoja, const QString& columna, bool necesario)
{
    Precio p;
    const QString texto = hoja.Texto(columna).trimmed();
    // An empty list-price cell leaves both members empty, so the row is taken and the product
    // keeps that list price.
    if (texto.isEmpty()) {
        if (necesario)
            p.falta = QStringLiteral("La celda \"%1\" está vacía.").arg(columna);
        return p;
    }
    const std::optional<double> v = ImportacionPrecios::NumeroCelda(texto);
    if (!v) {
        // A list price that is no number gives no reason, so it does not refuse the row; the
        // product keeps its value.
        if (necesario)
            p.falta = QStringLiteral("La celda \"%1\" (\"%2\") no es un número.").arg(columna, texto);
        return p;
    }
    // The amount rule applies to both kinds of cell, so an out-of-rule list price does refuse the
    // row.
    const QString falta = FaltaNumero(*v, ClaseNumero::MontoOCero);
    if (!falta.isEmpty())
        p.falta = QStringLiteral("La celda \"%1\" (\"%2\"): %3").arg(columna, texto, falta);
    else
        p.valor = *v;
    return p;
}

} // namespace importacion_precios

namespace ImportacionPrecios {

QStringList Columnas()
{
    return {QStringLiteral("CodigoAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Precio"), QStringLiteral("Negocio"),
            QStringLiteral("Categoria"), QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
}

std::optional<double> NumeroCelda(const QString& texto)
{
    // Accepts an optional sign, then digits with at most one "." or "," and optional decimals
    // after it, or a separator followed by digits. "12,", "12.5" and ",5" match; "1.234,56" and "1
    // 200" do not.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = texto.trimmed();
    if (!numero.match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

Resultado Importar(Recordset& hoja, const std::function<void(int, int)>& progreso)
{
    namespace i = importacion_precios;
    // Every column is checked before the first row, so a missing column raises while nothing has
    // been written.
    for (const QString& c : Columnas())
        if (!hoja.HasField(c))
            throw ErrorBD(-1, QStringLiteral("El archivo no tiene la columna \"%1\": no se importó nada").arg(c));
    Resultado r;
    r.Filas = hoja.RecordCount();
    DAO_Productos dao;
    int hechas = 0;
    // MoveFirst is called only when there are records; an empty sheet leaves Eof true and the loop
    // never runs.
    if (hoja.RecordCount() > 0)
        hoja.MoveFirst();
    for (; !hoja.Eof(); hoja.MoveNext()) {
        // Every row counts, taken or not, so the record at index k is reported as sheet row
        // PrimeraFilaDatosExcel + k.
        const int filaHoja = PrimeraFilaDatosExcel + hechas;
        const auto noTomar = [&](const QString& motivo) {
            ++r.Omitidas;
            r.NoTomadas.append({filaHoja, motivo});
        };
        const QString celdaCodigo = hoja.Texto(QStringLiteral("CodigoAB")).trimmed();
        const QString codigo = CodigoCatalogo::Normalizar(celdaCodigo);
        const QString nombre = hoja.Texto(QStringLiteral("Nombre Producto")).trimmed();
        const QString categoria = hoja.Texto(QStringLiteral("Categoria")).trimmed();
        const i::Precio precio = i::leerPrecio(hoja, QStringLiteral("Precio"), true);
        i::Precio lista[3];
        QString faltaLista;
        // All three list prices are read, but only the first reason found is kept to show.
        for (int k = 0; k < 3; ++k) {
            lista[k] = i::leerPrecio(hoja, QStringLiteral("Precio ") + QString::number(k + 1), false);
            if (faltaLista.isEmpty())
                faltaLista = lista[k].falta;
        }
        // The checks run in this order, and the row shows the reason of the first one that fails:
        // code, then category, then unit price, then list prices.
        if (!CodigoCatalogo::EsCodigo(codigo)) {
            noTomar(celdaCodigo.isEmpty() ? QStringLiteral("No tiene código.")
                                          : QStringLiteral("El código \"%1\" no es un número.").arg(celdaCodigo));
        } else if (categoria.isEmpty()) {
            noTomar(QStringLiteral("No tiene categoría."));
        } else if (!precio.falta.isEmpty()) {
            noTomar(precio.falta);
        } else if (!faltaLista.isEmpty()) {
            noTomar(faltaLista);
        } else {
            RegistroProducto p = dao.getProducto(codigo);
            const QString nombreGuardado = p.NombreProducto;
            // A row creates a product only when it has a name and the loaded product has none; a
            // row without a name can only modify a product.
            const bool nuevo = !nombre.isEmpty() && p.NombreProducto.isEmpty();
            if (nuevo) {
                p = RegistroProducto();
                p.CodigoAB = codigo;
                p.NombreProducto = nombre;
                // The classification comes from the first DigitosSubCategoriaInv digits of the
                // code, or from 1 digit when that setting is 0 or less. With 2 digits, code
                // "10534" gives 10.
                const int digitos = ajustes().inventario.DigitosSubCategoriaInv > 0 ? ajustes().inventario.DigitosSubCategoriaInv : 1;
                p.CodigoClasificacion = qint32(CodigoCatalogo::Numero(codigo.left(digitos)));
            } else if (!nombre.isEmpty()) {
                p.NombreProducto = nombre;   // an empty name cell keeps the product's name
            }
            p.PrecioUnidad = *precio.valor;
            p.Negocio = hoja.Texto(QStringLiteral("Negocio")).trimmed();
            p.Categoria = categoria;
            // A list price without a value keeps the loaded product's value.
            for (int k = 0; k < 3; ++k)
                if (lista[k].valor)
                    p.Precio[size_t(k)] = *lista[k].valor;
            if (nuevo) {
                dao.NuevoProducto(p);
                ++r.Nuevos;
            } else if (dao.ModificarProducto(p)) {
                ++r.Modificados;
            } else if (!nombreGuardado.isEmpty()) {
                // The product is there but its stock record is not: say so, not that it is missing.
                noTomar(QStringLiteral("El producto %1 (%2) no tiene su registro de inventario: no se modificó.")
                            .arg(codigo, nombreGuardado));
            } else {
                noTomar(QStringLiteral("Ningún producto tiene el código %1 y la fila no tiene nombre para crearlo.").arg(codigo));
            }
        }
        ++hechas;
        // Progress is reported every 20 rows and at the last row, so 45 rows report 20, 40 and 45.
        if (progreso && (hechas % 20 == 0 || hechas == r.Filas))
            progreso(hechas, r.Filas);
    }
    return r;
}

std::optional<Resultado> ImportarArchivo(const QString& archivo, const QString& titulo,
                                         const std::function<void(int, int)>& progreso)
{
    try {
        Recordset hoja = LeerExcelRecordset(archivo, progreso);
        // A sheet with no records returns an empty Resultado without the column check.
        return hoja.RecordCount() > 0 ? Importar(hoja, progreso) : Resultado{};
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion(), titulo);
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), titulo);
    } catch (const std::bad_alloc&) {
        MsgInformacion(QStringLiteral("El archivo %1 es demasiado grande para importarlo").arg(QFileInfo(archivo).fileName()), titulo);
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("No se pudo importar el archivo %1: %2").arg(QFileInfo(archivo).fileName(), QString::fromLocal8Bit(e.what())),
                       titulo);
    }
    return std::nullopt;
}

void ContarResultado(const Resultado& r, const QString& titulo)
{
    const QString terminada = QStringLiteral("Importacion terminada");
    if (r.NoTomadas.isEmpty()) {
        MsgExito(terminada, titulo);
        return;
    }
    // An in-memory recordset with the columns Fila and Motivo and one record per row not taken,
    // for the data form.
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    d->campos = {QStringLiteral("Fila"), QStringLiteral("Motivo")};
    for (const FilaNoTomada& f : r.NoTomadas)
        d->filas.append(QVariantList{f.Fila, f.Motivo});
    const QString texto = terminada
        + QStringLiteral(": no se tomaron %1 de las %2 filas del archivo; estas son, con su motivo.").arg(r.NoTomadas.size()).arg(r.Filas);
    MostrarFormularioDatos(texto, Recordset(d), titulo);
}

}
