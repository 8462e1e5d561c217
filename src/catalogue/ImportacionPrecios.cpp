#include "catalogue/ImportacionPrecios.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "export/LeerExcelRecordset.h"
#include "export/LibroExcel.h"
#include "data/VariablesEntorno.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ImportacionPrecios {

QStringList Columnas()
{
    return {QStringLiteral("CodigoAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Precio"), QStringLiteral("Negocio"),
            QStringLiteral("Categoria"), QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
}

std::optional<double> NumeroCelda(const QString& texto)
{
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
    for (const QString& c : Columnas())
        if (!hoja.HasField(c))
            throw ErrorBD(-1, QStringLiteral("El archivo no tiene la columna \"%1\": no se importó nada").arg(c));
    Resultado r;
    r.Filas = hoja.RecordCount();
    DAO_Productos dao;
    int hechas = 0;
    if (hoja.RecordCount() > 0)
        hoja.MoveFirst();
    for (; !hoja.Eof(); hoja.MoveNext()) {
        const QString celdaCodigo = hoja.Texto(QStringLiteral("CodigoAB")).trimmed();
        const QString codigo = CodigoCatalogo::Normalizar(celdaCodigo);
        const QString nombre = hoja.Texto(QStringLiteral("Nombre Producto")).trimmed();
        const QString categoria = hoja.Texto(QStringLiteral("Categoria")).trimmed();
        if (!CodigoCatalogo::EsCodigo(codigo) || categoria.isEmpty()) {
            ++r.Omitidas;
        } else {
            RegistroProducto p = dao.getProducto(codigo);
            const bool nuevo = !nombre.isEmpty() && p.NombreProducto.isEmpty();
            if (nuevo) {
                p = RegistroProducto();
                p.CodigoAB = codigo;
                p.NombreProducto = nombre;
                const int digitos = DigitosSubCategoriaInv > 0 ? DigitosSubCategoriaInv : 1;
                p.CodigoClasificacion = qint32(CodigoCatalogo::Numero(codigo.left(digitos)));
            } else if (!nombre.isEmpty()) {
                p.NombreProducto = nombre;   // an empty name cell keeps the product's name
            }
            if (const auto v = NumeroCelda(hoja.Texto(QStringLiteral("Precio"))))
                p.PrecioUnidad = *v;
            p.Negocio = hoja.Texto(QStringLiteral("Negocio")).trimmed();
            p.Categoria = categoria;
            for (int i = 0; i < 3; ++i)
                if (const auto v = NumeroCelda(hoja.Texto(QStringLiteral("Precio ") + QString::number(i + 1))))
                    p.Precio[size_t(i)] = *v;
            if (nuevo) {
                dao.NuevoProducto(p);
                ++r.Nuevos;
            } else if (dao.ModificarProducto(p)) {
                ++r.Modificados;
            } else {
                ++r.Omitidas;
            }
        }
        ++hechas;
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

}
