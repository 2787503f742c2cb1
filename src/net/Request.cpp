/*
 * Does the sending and event raising for the Request template, outside the template itself.
 */
#include "net/Request.h"

#include "engine/core/Log.h"
#include "net/EventDispatcher.h"

namespace request_detail {

void Send(OperationCode code, const std::optional<ParameterTable>& parameters, bool counted) {
    ServerConnection::SendOperation(code, parameters);
    eng::Log::Info(std::string("发送一个请求: ") + OperationName(static_cast<uint8_t>(code)));
    // Each counted request needs a matching ReleaseConnection, which closes the link when the
    // count reaches zero.
    if (counted) ServerConnection::AcquireConnection();
}

void Raise(const std::string& name, std::any data) { EventDispatcher::Instance().DispatchEvent(name, std::move(data)); }

}  // namespace request_detail
