#pragma once

#include <functional>

#include "core/SingletonMB.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "race/GamePhase.h"

namespace Trevant::UISystem {

// A one-instance overlay that fades itself in and out on the unscaled clock, so the game's time
// scale never slows it. T is the deriving view.
template <class T>
class View : public SingletonMB<T> {
public:
    using Action = std::function<void()>;

    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;

    virtual void OnGamePhaseChanged(GamePhase phase) { (void)phase; }
    // Nothing when already visible; else activates the object and fades in.
    virtual void Show(Action callback) {
        if (m_Visible) return;
        this->gameObject().SetActive(true);
        Transition(true, std::move(callback), false);
    }
    // Nothing when not visible; else fades out, then deactivates the object.
    virtual void Hide(Action callback) {
        if (!m_Visible) return;
        Transition(false, std::move(callback), false);
    }

    bool IsVisible() const { return m_Visible; }
    bool InTransition() const { return m_InTransition; }

protected:
    void Awake() override {
        SingletonMB<T>::Awake();
        m_Visible = false;
        m_Group = this->template GetComponent<engine::ui::CanvasGroup>();
        if (m_Group) {
            m_Group->SetAlpha(0.0f);
            m_Group->SetInteractable(false);
            m_Group->SetBlocksRaycasts(false);
        }
    }

    void OnEnable() override {
        m_InTransition = false;
        if (m_Group) {
            m_Group->SetAlpha(m_Visible ? 1.0f : 0.0f);
            m_Group->SetInteractable(m_Visible);
            m_Group->SetBlocksRaycasts(m_Visible);
        }
    }

    // A pending callback of an unfinished fade is dropped, unless forceLastCallBack runs it now.
    void Transition(bool in, Action callback, bool forceLastCallBack) {
        m_Visible = in;
        m_StartTime = engine::Time::unscaledTime();
        m_InOrOut = in;
        m_InTransition = true;
        m_Duration = in ? m_FadeInDuration : m_FadeOutDuration;
        if (m_Group) {
            m_Group->SetInteractable(false);
            m_Group->SetBlocksRaycasts(false);
        }
        if (forceLastCallBack && m_Callback) {
            Action last = std::move(m_Callback);
            m_Callback = nullptr;
            last();
        }
        m_Callback = std::move(callback);
    }

    void Update() override {
        if (!m_InTransition) return;
        const float t = m_Duration > 0.0f ? (engine::Time::unscaledTime() - m_StartTime) / m_Duration : 1.0f;
        if (t < 1.0f) {
            if (m_Group) m_Group->SetAlpha(m_InOrOut ? t : 1.0f - t);
            return;
        }
        m_InTransition = false;
        if (m_Group) {
            m_Group->SetAlpha(m_InOrOut ? 1.0f : 0.0f);
            m_Group->SetInteractable(m_InOrOut);
            m_Group->SetBlocksRaycasts(m_InOrOut);
        }
        if (m_Callback) {
            Action done = std::move(m_Callback);
            m_Callback = nullptr;
            done();
        }
        if (!m_InOrOut) this->gameObject().SetActive(false);
    }

    engine::Ref<engine::ui::CanvasGroup> m_Group;
    bool m_Visible = false;
    float m_StartTime = 0.0f;
    float m_Duration = 0.0f;
    bool m_InTransition = false;
    bool m_InOrOut = false;
    Action m_Callback;
};

}  // namespace Trevant::UISystem
