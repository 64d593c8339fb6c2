/*
 * Draws the patience share as the fill of a bar and picks its picture by the mood limits of
 * CustomerAnimation. A share exactly on a limit gets the worse mood.
 */
#include "level/customers/PatienceMeter.h"

#include "engine/draw/Image.h"
#include "level/customers/CustomerAnimation.h"

namespace skillet {

void PatienceMeter::describe(Fields& fields) {
    REQUIRED(fill);
    REQUIRED(calm);
    REQUIRED(sad);
    REQUIRED(angry);
}

void PatienceMeter::show(float share) {
    fill->setFillAmount(share);
    if (share > CustomerAnimation::sadShare)
        fill->picture = calm;
    else
        fill->picture = share > CustomerAnimation::angryShare ? sad : angry;
}

} // namespace skillet
