# Sources of platform/net, relative to platform/.
list(APPEND PLATFORM_SOURCES
  net/MailMessage.cpp
  net/NetClient.cpp
)
