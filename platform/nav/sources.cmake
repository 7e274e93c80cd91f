# Sources of platform/nav, relative to platform/.
