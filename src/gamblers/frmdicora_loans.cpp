// Loans between the player and the computer gamblers.
#include "table/frmdicora.h"

QCoro::Task<> frmDicora::LendMoney(std::int16_t) { co_return; }

QCoro::Task<std::int16_t> frmDicora::CanYouLendMoney(std::int16_t) { co_return std::int16_t{0}; }

QCoro::Task<> frmDicora::ReturnMoney(std::int16_t) { co_return; }
