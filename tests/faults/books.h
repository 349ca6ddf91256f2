#pragma once

// A company whose orders carry what is needed to audit it afterwards, whatever happened meanwhile.

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/stored_order.h"
#include "support/rig.h"

namespace podesk::faults {

// Tells an order or a line from every other, and decides its item and its amounts.
using Mark = std::int64_t;

// Switches on inventory, job cost and the bank book, and stocks a few items.
void OpenBooks(test::TestCompany& company);

// Without a number. It has a deposit, and two lines that take this mark and the next.
StoredOrder NewOrder(Mark mark);
// Adds a line and its job-cost row, and counts them in the header. Only on a new order has the line
// an item, since order entry puts nothing on order.
void EnterLine(StoredOrder& order, Mark mark);
// A change that adds a line to that order.
Record NewChange(std::string_view number, Mark mark);

Mark MarkOfOrder(const Record& header);
// Of a line or a pending change.
Mark MarkOfLine(const Record& line);

// Saves that many new orders.
void AddOrders(test::TestCompany& company, int count);
// Prints the new orders to the screen and goes to "POST ORDERS", so that Enter posts them.
test::Rig& PrintNewOrders(test::Rig& rig);

// Every order is whole and no row lacks its order; every order is wholly posted or not at all; no
// deposit is booked twice; and what is on order is what the orders on file have put there.
void ExpectSoundBooks(test::TestCompany& company);

}  // namespace podesk::faults
