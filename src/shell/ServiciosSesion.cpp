/*
 * One shared instance, created on first call and kept until exit.
 */
#include "shell/ServiciosSesion.h"

ServiciosSesion& ServiciosSesion::Instancia()
{
    static ServiciosSesion s;
    return s;
}
