#pragma once
// The base of every request class: one object per operation, made on first use
// of its Instance, which registers it with the server connection for the run.
//
//   class LogoutRequest : public Request<LogoutRequest, OperationCode::LoginOut> { ... };
#include <any>
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "net/ServerConnection.h"

namespace request_detail {
// SendOperation, the log line "发送一个请求: " + name, and AcquireConnection when counted.
void Send(OperationCode code, const std::optional<ParameterTable>& parameters, bool counted);
inline bool Succeeded(const OperationResponse& r) { return r.ReturnCode == static_cast<int16_t>(ReturnCode::Success); }
// Failure and Other are handled alike; any other return code is ignored.
inline bool Failed(const OperationResponse& r) { return r.ReturnCode == 1 || r.ReturnCode == 2; }
// Raises the event on the bus.
void Raise(const std::string& name, std::any data = {});
}  // namespace request_detail

template <class T, OperationCode Code>
class Request : public Singleton<T>, public IRequest {
public:
    void Init() override { ServerConnection::AddRequest(*this); }
    void Release() override { ServerConnection::RemoveRequest(*this); }
    OperationCode OpCode() const override { return Code; }

protected:
    static void Send(const std::optional<ParameterTable>& parameters, bool counted = false) {
        request_detail::Send(Code, parameters, counted);
    }
    static void Raise(const std::string& name, std::any data = {}) { request_detail::Raise(name, std::move(data)); }
};
