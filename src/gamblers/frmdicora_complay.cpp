// Computer betting and the flight of a computer gambler's chip.
#include "table/frmdicora.h"

void frmDicora::ComPlay(std::int16_t) {
    MoveDone = -1;
    emit moveDone();
}

void frmDicora::MoveXY(float, float, float, float, std::int16_t) {}

void frmDicora::tmrMoveXY_Timer() {}
