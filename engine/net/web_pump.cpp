/*
 * Drives the web client from the frame loop and ends its requests on quit.
 */
#include "engine/net/web_pump.h"

#include "engine/net/web_client.h"

namespace engine {

void WebPump::OnFrameStart(float) {
    WebClient::Pump();
}
void WebPump::OnQuit() {
    WebClient::AbortAll();
}

}  // namespace engine
