list(APPEND PLATFORM_TEST_SOURCES
  platform/net/MailMessageTest.cpp
)
