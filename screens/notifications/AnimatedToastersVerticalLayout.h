#pragma once

#include "screens/notifications/GameplayNotification.h"
#include "screens/notifications/NotificationType.h"
#include "ui/layout/AnimatedVerticalLayout.h"

// The pooled, animated list of the race toasters.
class AnimatedToastersVerticalLayout : public AnimatedVerticalLayout<NotificationType, GameplayNotification> {};
