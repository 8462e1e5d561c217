#include "data/RstADO.h"

bool RsVacio(const Recordset& rs)
{
    return rs.Eof() || rs.Bof();
}

void CerrarRs(Recordset& rs)
{
    rs.Close();
    rs = Recordset();
}
