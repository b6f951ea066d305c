/*
 * Fills the coin and price labels, skipping an unassigned one; the price arrives already
 * formatted.
 */
#include "screens/GetCoinsButton.h"

#include <string>

#include "platform/ui/TextLabel.h"

void GetCoinsButton::SetButton(int value, std::string_view price) {
    if (m_CoinsText) m_CoinsText->SetText(std::to_string(value));
    if (m_PriceText) m_PriceText->SetText(price);
}
