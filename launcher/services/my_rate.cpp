#include "launcher/services/my_rate.h"

#include "engine/core/object.h"
#include "launcher/services/main_all.h"

namespace launcher {
namespace {
engine::Ref<MyRate> g_instance;
}

MyRate* MyRate::Instance() {
    return g_instance.get();
}

MyRate* MyRate::GetInstance() {
    if (!g_instance) g_instance = engine::FindObjectOfType<MyRate>(true);
    return g_instance.get();
}

void MyRate::OnCreate() {
    if (!GetInstance()) g_instance = this;
}
void MyRate::OnStart() {
    object().SetActive(false);
}

void MyRate::Show() {
    object().SetActive(true);
}
void MyRate::CloseRate() {
    object().SetActive(false);
}

void MyRate::Rate() {
    MainAll::Rating2();
    object().SetActive(false);
}

}  // namespace launcher
