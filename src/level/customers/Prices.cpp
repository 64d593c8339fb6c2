/*
 * Adds up the price of a plate. The table turns a restaurant position and an ingredient id into a
 * part, and priceOf reads that part's current price from GameData.
 */
#include "level/customers/Prices.h"

namespace skillet {
namespace {

// The order of the parts has no effect on prices, as priceOf goes by name; none marks an id
// without a price.
enum Part { none, IM, M, MD1, MD2, MD3, MD4, A, AD1, AD2, AD3 };

constexpr int highestId = 10;

// clang-format off
constexpr std::array<std::array<Part, highestId>, GameData::restaurantPositions> partsById{{
    // 1   2     3    4    5    6    7    8    9     10       restaurant
    {M,    MD1,  MD2, MD3, MD4, A,   AD1, AD2, AD3,  none}, // 6
    {none, none, M,   A,   MD1, MD2, AD1, AD2, none, none}, // 1
    {none, none, M,   A,   MD1, MD2, AD1, AD2, none, none}, // 8
    {none, none, M,   A,   MD1, MD2, MD3, AD1, AD2,  AD3},  // 0
    {IM,   none, M,   A,   MD1, MD2, MD3, AD1, AD2,  AD3},  // 5
    {IM,   none, M,   A,   MD1, MD2, AD1, AD2, none, none}, // 7
    {IM,   none, M,   A,   MD1, MD2, AD1, AD2, none, none}, // 4
    {IM,   none, M,   A,   MD1, MD2, AD1, AD2, none, none}, // 2
}};
// clang-format on

int priceOf(Part part) {
    switch (part) {
    case IM: return GameData::MainIProductPrice;
    case M: return GameData::MainProductPrice;
    case MD1: return GameData::MainD1ProductPrice;
    case MD2: return GameData::MainD2ProductPrice;
    case MD3: return GameData::MainD3ProductPrice;
    case MD4: return GameData::MainD4ProductPrice;
    case A: return GameData::AptzProductPrice;
    case AD1: return GameData::AptzD1ProductPrice;
    case AD2: return GameData::AptzD2ProductPrice;
    case AD3: return GameData::AptzD3ProductPrice;
    case none: break;
    }
    return 0;
}

} // namespace

// The rows follow the position, not the restaurant number noted beside them. At position 0, ids 1
// and 2 give M and MD1; at position 1, the same two parts have ids 3 and 5. An id given twice is
// paid twice, and a position outside the table throws.
int CalculatePriceIndex(const std::vector<int>& ids, int position) {
    int sum = 0;
    for (const int id : ids) {
        // Ids start at one and columns at zero. An id outside the table is skipped instead of
        // throwing.
        if (id >= 1 && id <= highestId) sum += priceOf(partsById.at(position).at(id - 1));
    }
    return sum;
}

} // namespace skillet
