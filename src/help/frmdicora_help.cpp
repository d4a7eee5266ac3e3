// Opening the help window from the table.
#include "table/frmdicora.h"

void frmDicora::cmdHelp_Click() {}
