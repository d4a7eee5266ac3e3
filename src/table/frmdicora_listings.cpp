// The listings of the computer gamblers' bets and wealth.
#include "table/frmdicora.h"

QString frmDicora::betListing() const { return {}; }

QString frmDicora::wealthListing() const { return {}; }

QCoro::Task<> frmDicora::cmdAINow_Click() { co_return; }

QCoro::Task<> frmDicora::cmdAIMoney_Click() { co_return; }
