# Sources of platform/net, relative to platform/.
