#pragma once
// What a benchmark program's main() starts with: the printouts the stores ask for registered as
// the program does at start-up, the application, and the program's folder in a temporary one.
#include "data/RutaPrograma.h"
#include "orders/DiaTrabajo.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace motores_bench {

struct RegistroImpresiones {
    RegistroImpresiones()
    {
        RegistrarImpresionComandas();
        RegistrarImpresionInformes();
        DiaTrabajo::Registrar();
    }
};

// Kept alive for the whole of main(); the registrations come first, as members are made in order.
struct ArranqueBench : RegistroImpresiones {
    QCoreApplication app;
    QTemporaryDir dir;

    ArranqueBench(int& argc, char** argv) : app(argc, argv) { setRutaPrograma(dir.path()); }
    ArranqueBench(const ArranqueBench&) = delete;
    ArranqueBench& operator=(const ArranqueBench&) = delete;
};

} // namespace motores_bench
