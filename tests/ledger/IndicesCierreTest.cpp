// Indexes that every close must keep up for thousands of rows (the outbox): an older database
// loses the ones no reader needs any longer when its schema is brought up to date.
#include "BaseDatosPrueba.h"
#include "data/Esquema.h"

namespace {

class IndicesCierre : public PruebaBD {
protected:
    bool hayIndice(const QString& nombre)
    {
        const QString sql = Conn().motor() == Motor::PostgreSQL
            ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE LOWER(indexname) = LOWER(?) AND schemaname = current_schema()")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND LOWER(name) = LOWER(?)");
        return !Conn().Query(sql, {nombre}).Eof();
    }
};

// An index as an older database had it; the module's last step runs again over it.
struct IndiceViejo {
    const char* modulo;
    const char* indice;
    const char* crear;
    QStringList quedan;     // what the readers still need
    QStringList nuevos;     // what the step makes in its place, not there before it
};

TEST_P(IndicesCierre, AnIndexNoReaderNeedsIsDroppedFromAnOlderDatabaseAndTheOthersStay)
{
    const QStringList bandeja{QStringLiteral("IX_COMUNICACIONES_TABLETAS"), QStringLiteral("IX_COMUNICACIONES_CUENTAS"),
                              QStringLiteral("COMUNICACIONES_ENVIADO"), QStringLiteral("COMUNICACIONES_ENVIADAS")};
    const IndiceViejo casos[] = {
        {"tabletas", "IX_COMUNICACIONES_TABLA", "ON COMUNICACIONES (Tabla)", bandeja,
         {QStringLiteral("IX_COMUNICACIONES_TABLETAS"), QStringLiteral("IX_COMUNICACIONES_CUENTAS")}},
    };
    for (const IndiceViejo& caso : casos) {
        const QString indice = QString::fromLatin1(caso.indice), modulo = QString::fromLatin1(caso.modulo);
        SCOPED_TRACE(caso.indice);
        EXPECT_FALSE(hayIndice(indice)) << "a new database is made without it";
        Esquema::Ejecutar(Conn(), QStringLiteral("CREATE INDEX %1 %2").arg(indice, QString::fromLatin1(caso.crear)));
        ASSERT_TRUE(hayIndice(indice));
        const int version = Esquema::VersionModulo(Conn(), modulo);
        Conn().comando(QStringLiteral("UPDATE VERSION_ESQUEMA SET Version = ? WHERE Modulo = ?"), {version - 1, modulo});
        for (const QString& nuevo : caso.nuevos)
            Esquema::Ejecutar(Conn(), QStringLiteral("DROP INDEX %1").arg(nuevo));
        Esquema::CrearOActualizar(Conn());
        EXPECT_FALSE(hayIndice(indice));
        EXPECT_EQ(Esquema::VersionModulo(Conn(), modulo), version);
        for (const QString& otro : caso.quedan)
            EXPECT_TRUE(hayIndice(otro)) << otro.toStdString();
    }
}

INSTANCIAR_MOTORES(IndicesCierre);

} // namespace
