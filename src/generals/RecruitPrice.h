// What recruiting a general costs and how it is paid, shared by the recruiting hall and the general's
// offer panel. Main thread only.
#pragma once

class GeneralConfig;

// The price of recruiting the general of row, with *gold set to its currency: gold at the player's
// discount when the row's invite cost type is 1, else JCoin at the listed price; 0 (JCoin) without a row.
int recruitPrice(const GeneralConfig* row, bool* gold);
// The player's money in that currency (gold, else JCoin).
int recruitMoney(bool gold);
// Takes price from the player's money in that currency.
void payRecruit(int price, bool gold);
